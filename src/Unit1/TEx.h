#pragma once

#include "Cextern.h"

// The one implementation of TDelphi.
class TEx : public TDelphi
{
public:
    ~TEx() override;

    Integer Sum(Integer a, Integer b) override;
    // Stores twice the sum in value and returns the sum behind a label.
    Text SumString(Integer a, Integer b) override;
    Integer ReturnValue() override;
};
