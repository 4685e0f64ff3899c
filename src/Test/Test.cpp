#include "Test.h"

#include "Cextern.h"
#include "forms/MessageBox.h"
#include "rtl/IntToStr.h"

namespace
{

struct Demonstration
{
    Integer sumA;
    Integer sumB;
    Integer stringA;
    Integer stringB;
    const char* caption;
};

// Both procedures show the same report; only the arguments and the caption differ.
void ShowResults(TDelphi& obj, const Demonstration& demo)
{
    const Text sum = IntToStr(obj.Sum(demo.sumA, demo.sumB));
    const Text sumString = obj.SumString(demo.stringA, demo.stringB);
    // Read after SumString, which stores into the field.
    const Text value = IntToStr(obj.value);

    // Carriage returns only: the box breaks lines at each of them.
    const Text cr = "\r";
    const Text message = Text("C++클래스로 계산한 결과: ") + sum + cr + cr + sumString + cr + cr +
                         "이건 value 멤버 변수값: " + value;

    MessageBoxA(nullptr, message.c_str(), demo.caption, MB_OK | MB_ICONWARNING);
}

} // namespace

void ProDelphi(TDelphi* obj)
{
    ShowResults(*obj, {1, 2, 100, 200, "알림"});
}

void ProDelphi2()
{
    const Owned<TDelphi> obj(CreateEx());
    ShowResults(*obj, {2, 3, 200, 300, "알음"});
}
