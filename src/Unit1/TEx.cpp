#include "TEx.h"

#include "rtl/IntToStr.h"

TEx::~TEx() = default;

Integer TEx::Sum(Integer a, Integer b)
{
    return WrapAdd(a, b);
}

Text TEx::SumString(Integer a, Integer b)
{
    const Integer sum = WrapAdd(a, b);
    value = WrapAdd(sum, sum);
    return Text("이건 C++ String 문자열입니당 : ") + IntToStr(sum);
}

Integer TEx::ReturnValue()
{
    return value;
}

TDelphi* CreateEx()
{
    return new TEx;
}
