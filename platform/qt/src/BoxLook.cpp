#include "BoxLook.h"

#include "BoxIcons.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QIcon>
#include <QProxyStyle>

namespace qtbackend
{
namespace
{

// The application's style, but for the box's icons and its buttons' icons.
class BoxStyle final : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        switch (icon)
        {
        case SP_MessageBoxWarning:
            return BoxIcon(QMessageBox::Warning);
        case SP_MessageBoxCritical:
            return BoxIcon(QMessageBox::Critical);
        case SP_MessageBoxInformation:
            return BoxIcon(QMessageBox::Information);
        case SP_MessageBoxQuestion:
            return BoxIcon(QMessageBox::Question);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        // The size of a Windows message box's icon, in device-independent pixels.
        return metric == PM_MessageBoxIconSize ? 32
                                               : QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

BoxLook::BoxLook() : style_(std::make_unique<BoxStyle>()) {}

BoxLook::~BoxLook() = default;

void BoxLook::ApplyTo(QMessageBox& box)
{
    box.setStyle(style_.get());
    // Drawn again through the new style, at the ratio of the screen the box opens on.
    box.setIcon(box.icon());
    // The buttons were made before the style came: they carry the old style's icons.
    for (QAbstractButton* button : box.buttons())
    {
        button->setIcon(QIcon());
    }
    // Buttons made from now on are made by the box's button row, which asks its own style
    // whether they carry icons: with this one they come without, and no icon is looked for.
    if (auto* row = box.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
    {
        row->setStyle(style_.get());
    }
}

} // namespace qtbackend
