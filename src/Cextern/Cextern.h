#pragma once

#include "rtl/Exception.h"
#include "rtl/Integer.h"
#include "rtl/TObject.h"
#include "rtl/Text.h"

// What a client may know of a demonstration object: one field it can read and
// three operations whose work is left to the implementing class. They are
// abstract as the runtime knows it: reached on TDelphi itself, or on a class
// that leaves one out, each raises EAbstractError.
class TDelphi : public TObject
{
public:
    // Zero in a new object, as the root's zero-filled storage promises; spelled
    // out because C++ does not let a constructor inherit the storage's bytes.
    Integer value{};

    virtual Integer Sum(Integer, Integer) { throw EAbstractError(); }
    virtual Text SumString(Integer, Integer) { throw EAbstractError(); }
    virtual Integer ReturnValue() { throw EAbstractError(); }
};

// Makes a new object of the implementing class; the caller owns it. Never null:
// running out of memory raises ENoMemory instead.
TDelphi* CreateEx();
