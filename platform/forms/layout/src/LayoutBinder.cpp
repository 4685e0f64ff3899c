#include "forms/LayoutBinder.h"

#include "ValueNames.h"
#include "forms/EFormError.h"
#include "forms/Form.h"
#include "forms/FormText.h"
#include "forms/NameTable.h"
#include "forms/SameName.h"

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace forms
{
namespace
{

// One property being applied, with what is needed to say where it went wrong.
class PropertyBeingSet
{
public:
    PropertyBeingSet(std::string_view resource, const Property& property)
        : resource_(resource), property_(property)
    {
    }

    [[noreturn]] void Fail(Phrase problem) const
    {
        throw EFormError(resource_, property_.line, std::move(problem));
    }

    // This property's name, for a message.
    Phrase Named() const { return Phrase::Verbatim(property_.name); }

    int Integer() const
    {
        if (const auto* value = std::get_if<std::int32_t>(&property_.value))
        {
            return *value;
        }
        Fail(Phrase("%1 takes a number", {Named()}));
    }

    std::u16string Text() const
    {
        if (const auto* value = std::get_if<std::u16string>(&property_.value))
        {
            return *value;
        }
        Fail(Phrase("%1 takes a quoted text", {Named()}));
    }

    const std::string& Name() const
    {
        if (const auto* value = std::get_if<Identifier>(&property_.value))
        {
            return value->name;
        }
        Fail(Phrase("%1 takes a name", {Named()}));
    }

    bool Boolean() const
    {
        const std::string& name = Name();
        if (SameName(name, "True") || SameName(name, "False"))
        {
            return SameName(name, "True");
        }
        Fail(Phrase("%1 takes True or False, not %2", {Named(), Phrase::Verbatim(name)}));
    }

    // `notOne` is the wording of the failure, with %1 for the name.
    template <class T>
    T Looked(std::optional<T> (*lookup)(std::string_view), const char* notOne) const
    {
        const std::string& name = Name();
        if (const auto value = lookup(name))
        {
            return *value;
        }
        Fail(Phrase(notOne, {Phrase::Verbatim(name)}));
    }

    std::uint8_t FontStyles() const
    {
        const auto* set = std::get_if<IdentifierSet>(&property_.value);
        if (set == nullptr)
        {
            Fail(Phrase("%1 takes a set, such as [fsBold]", {Named()}));
        }
        std::uint8_t styles = 0;
        for (const std::string& member : set->members)
        {
            const auto style = FontStyleNamed(member);
            if (!style)
            {
                Fail(Phrase("%1 is not a font style", {Phrase::Verbatim(member)}));
            }
            styles = static_cast<std::uint8_t>(styles | *style);
        }
        return styles;
    }

    std::string_view Property() const { return property_.name; }

private:
    std::string_view resource_;
    const forms::Property& property_;
};

// Left, Top, Width and Height, for forms and buttons alike: an object's
// rectangle is read a side at a time, and handed to it once, when all of its
// properties are read.
class SidesBeingRead
{
public:
    explicit SidesBeingRead(const Bounds& now) : bounds_(now) {}

    // Whether the property is one side; if it is, its value is taken.
    bool Take(const PropertyBeingSet& setting)
    {
        static constexpr std::array<std::pair<std::string_view, int Bounds::*>, 4> sides{{
            {"Left", &Bounds::left},
            {"Top", &Bounds::top},
            {"Width", &Bounds::width},
            {"Height", &Bounds::height},
        }};
        for (const auto& [name, side] : sides)
        {
            if (SameName(name, setting.Property()))
            {
                bounds_.*side = setting.Integer();
                given_ = true;
                return true;
            }
        }
        return false;
    }

    template <class TTarget>
    void HandTo(TTarget& target) const
    {
        if (given_)
        {
            target.SetBounds(bounds_);
        }
    }

private:
    Bounds bounds_;
    bool given_ = false;
};

template <class TTarget>
using Setter = void (*)(TTarget&, const PropertyBeingSet&);

template <class TTarget, std::size_t N>
void Apply(TTarget& target,
           const std::array<std::pair<std::string_view, Setter<TTarget>>, N>& table,
           const PropertyBeingSet& setting, std::string_view className, SidesBeingRead& sides)
{
    if (sides.Take(setting))
    {
        return;
    }
    for (const auto& [name, set] : table)
    {
        if (SameName(name, setting.Property()))
        {
            set(target, setting);
            return;
        }
    }
    setting.Fail(
        Phrase("%1 has no property %2", {Phrase::Verbatim(std::string(className)),
                                         Phrase::Verbatim(std::string(setting.Property()))}));
}

void SetFontPart(TForm& form, const std::function<void(forms::Font&)>& change)
{
    forms::Font font = form.Font();
    change(font);
    form.SetFont(font);
}

// OldCreateOrder, TextHeight and Font.Charset are part of a stored layout but
// mean nothing to this layer: a layout may carry them, so they are accepted and
// their values checked, and they change nothing. Each backend asks its system
// for faces in the character set their texts need.
const std::array<std::pair<std::string_view, Setter<TForm>>, 10> kFormProperties{{
    {"Caption", [](TForm& f, const PropertyBeingSet& s) { f.SetCaption(s.Text()); }},
    {"Color",
     [](TForm& f, const PropertyBeingSet& s) {
         f.SetColor(s.Looked(ColorNamed, "%1 is not a colour"));
     }},
    {"Font.Charset",
     [](TForm&, const PropertyBeingSet& s) {
         s.Looked(CharsetNamed, "%1 is not a character set");
     }},
    {"Font.Color",
     [](TForm& f, const PropertyBeingSet& s) {
         const auto color = s.Looked(ColorNamed, "%1 is not a colour");
         SetFontPart(f, [color](forms::Font& font) { font.Color = color; });
     }},
    {"Font.Height",
     [](TForm& f, const PropertyBeingSet& s) {
         const int height = s.Integer();
         SetFontPart(f, [height](forms::Font& font) { font.Height = height; });
     }},
    {"Font.Name",
     [](TForm& f, const PropertyBeingSet& s) {
         auto name = s.Text();
         SetFontPart(f, [&name](forms::Font& font) { font.Name = std::move(name); });
     }},
    {"Font.Style",
     [](TForm& f, const PropertyBeingSet& s) {
         const auto styles = s.FontStyles();
         SetFontPart(f, [styles](forms::Font& font) { font.Style = styles; });
     }},
    {"OldCreateOrder", [](TForm&, const PropertyBeingSet& s) { s.Boolean(); }},
    {"PixelsPerInch",
     [](TForm& f, const PropertyBeingSet& s) {
         const int ppi = s.Integer();
         if (ppi <= 0)
         {
             s.Fail(Phrase("PixelsPerInch must be above zero"));
         }
         f.SetPixelsPerInch(ppi);
     }},
    {"TextHeight", [](TForm&, const PropertyBeingSet& s) { s.Integer(); }},
}};

const std::array<std::pair<std::string_view, Setter<TButton>>, 2> kButtonProperties{{
    {"Caption", [](TButton& b, const PropertyBeingSet& s) { b.SetCaption(s.Text()); }},
    {"TabOrder", [](TButton& b, const PropertyBeingSet& s) { b.SetTabOrder(s.Integer()); }},
}};

void BindButton(TForm& form, const NameTable& names, const ObjectText& object,
                std::string_view resource)
{
    if (!SameName(object.className, "TButton"))
    {
        throw EFormError(resource, object.line,
                         Phrase("class %1 is not known", {Phrase::Verbatim(object.className)}));
    }
    if (!object.children.empty())
    {
        throw EFormError(resource, object.children.front().line,
                         Phrase("a TButton cannot hold other objects"));
    }
    // Owned by the form from here on, so a failure below cannot leak it.
    auto* button = new TButton(&form);
    button->SetName(object.name);
    if (!names.Assign(form, object.name, button))
    {
        throw EFormError(resource, object.line,
                         Phrase("%1 has no field %2 of class TButton",
                                {Phrase::Verbatim(std::string(names.ClassName())),
                                 Phrase::Verbatim(object.name)}));
    }
    SidesBeingRead sides(button->BoundsRect());
    for (const Property& property : object.properties)
    {
        const PropertyBeingSet setting(resource, property);
        if (SameName(property.name, "OnClick"))
        {
            const std::string& handler = setting.Name();
            button->OnClick = names.Handler(form, handler);
            if (!button->OnClick)
            {
                setting.Fail(Phrase(
                    "%1 has no handler %2",
                    {Phrase::Verbatim(std::string(names.ClassName())), Phrase::Verbatim(handler)}));
            }
            continue;
        }
        Apply(*button, kButtonProperties, setting, "TButton", sides);
    }
    sides.HandTo(*button);
    // Placed once it holds all the layout says of it, so that what shows it is made with it all.
    button->SetParent(&form);
}

} // namespace

void BindLayout(TForm& form, const NameTable& names, std::string_view layout,
                std::string_view resource)
{
    const ObjectText root = ReadFormText(layout, resource);
    if (!SameName(root.className, names.ClassName()))
    {
        throw EFormError(resource, root.line,
                         Phrase("the layout is for class %1, not %2",
                                {Phrase::Verbatim(root.className),
                                 Phrase::Verbatim(std::string(names.ClassName()))}));
    }
    form.SetName(root.name);
    SidesBeingRead sides(form.BoundsRect());
    for (const Property& property : root.properties)
    {
        Apply(form, kFormProperties, PropertyBeingSet(resource, property), names.ClassName(),
              sides);
    }
    sides.HandTo(form);
    // Names ignore case here as everywhere in a layout.
    std::set<std::string> used{FoldedName(root.name)};
    for (const ObjectText& child : root.children)
    {
        if (!used.insert(FoldedName(child.name)).second)
        {
            throw EFormError(resource, child.line,
                             Phrase("the name %1 is used twice", {Phrase::Verbatim(child.name)}));
        }
        BindButton(form, names, child, resource);
    }
}

} // namespace forms
