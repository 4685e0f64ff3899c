#pragma once

#include "forms/Button.h"
#include "forms/SameName.h"

#include <functional>
#include <string_view>
#include <vector>

class TForm;

namespace forms
{

// What a form class makes known to its stored layout, by name: the class's own
// name (which names the layout), the fields that hold its components, and its
// click handlers. Names are matched as layouts match them, ignoring case.
class NameTable
{
public:
    virtual ~NameTable() = default;

    virtual std::string_view ClassName() const = 0;
    // Stores `component` in the field called `name`; false if there is no such
    // field or it holds another class.
    virtual bool Assign(TForm& form, std::string_view name, forms::Component* component) const = 0;
    // The handler called `name`, bound to `form`; empty if there is none.
    virtual ClickHandler Handler(TForm& form, std::string_view name) const = 0;
};

// The table a form class fills in: a field or a handler a line.
template <class TFormClass>
class NameTableOf final : public NameTable
{
public:
    struct Field
    {
        std::string_view name;
        std::function<bool(TFormClass&, forms::Component*)> assign;

        template <class ComponentClass>
        using MemberFor = ComponentClass* TFormClass::*;

        template <class ComponentClass>
        Field(std::string_view fieldName, MemberFor<ComponentClass> member)
            : name(fieldName), assign([member](TFormClass& form, forms::Component* component) {
                  auto* typed = dynamic_cast<ComponentClass*>(component);
                  form.*member = typed;
                  return typed != nullptr;
              })
        {
        }
    };

    struct Method
    {
        std::string_view name;
        void (TFormClass::*method)(TObject*);
    };

    NameTableOf(std::string_view className, std::vector<Field> fields, std::vector<Method> methods)
        : className_(className), fields_(std::move(fields)), methods_(std::move(methods))
    {
    }

    std::string_view ClassName() const override { return className_; }

    bool Assign(TForm& form, std::string_view name, forms::Component* component) const override
    {
        for (const Field& field : fields_)
        {
            if (SameName(field.name, name))
            {
                return field.assign(static_cast<TFormClass&>(form), component);
            }
        }
        return false;
    }

    ClickHandler Handler(TForm& form, std::string_view name) const override
    {
        for (const Method& entry : methods_)
        {
            if (SameName(entry.name, name))
            {
                auto* target = &static_cast<TFormClass&>(form);
                const auto method = entry.method;
                return [target, method](TObject* sender) { (target->*method)(sender); };
            }
        }
        return {};
    }

private:
    std::string_view className_;
    std::vector<Field> fields_;
    std::vector<Method> methods_;
};

} // namespace forms
