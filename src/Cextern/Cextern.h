#pragma once

#include "rtl/Integer.h"
#include "rtl/TObject.h"
#include "rtl/Text.h"

// What a client may know of a demonstration object: one field it can read and
// three operations whose work is left to the implementing class.
class TDelphi : public TObject
{
public:
    // Zero in a new object, as the root's zero-filled storage promises; spelled
    // out because C++ does not let a constructor inherit the storage's bytes.
    Integer value{};

    virtual Integer Sum(Integer a, Integer b) = 0;
    virtual Text SumString(Integer a, Integer b) = 0;
    virtual Integer ReturnValue() = 0;
};

// Makes a new object of the implementing class; the caller owns it. Never null:
// running out of memory raises ENoMemory instead.
TDelphi* CreateEx();
