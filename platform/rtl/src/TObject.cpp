#include "rtl/TObject.h"

TObject::~TObject() = default;

void Free(TObject* obj) noexcept
{
    delete obj;
}
