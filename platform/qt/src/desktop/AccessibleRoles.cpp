#include "AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

namespace qtbackend
{
namespace
{

// A box's label, read as text: its lines lie one under the other from the top of its contents,
// left-aligned, as QMessageBox lays out plain text.
class BoxTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit BoxTextAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        return HasText() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? Label().text() : QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && HasText())
        {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Nothing is selected and there is no caret: the text is only read.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = Label().text();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return static_cast<int>(Label().text().size()); }

    QRect characterRect(int offset) const override
    {
        const QString all = Label().text();
        if (offset < 0 || offset >= all.size())
        {
            return {};
        }
        const QFontMetrics metrics(Label().font());
        // Searching back from -1 would start at the end of the text instead.
        const qsizetype lineStart =
            offset == 0 ? 0 : all.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1;
        const auto line = static_cast<int>(all.left(lineStart).count(QLatin1Char('\n')));
        const QRect contents = Label().contentsRect();
        const int x =
            contents.left() + metrics.horizontalAdvance(all.mid(lineStart, offset - lineStart));
        const int y = contents.top() + line * metrics.lineSpacing();
        const QRect local(x, y, metrics.horizontalAdvance(all.at(offset)), metrics.height());
        return QRect(Label().mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QString all = Label().text();
        for (int offset = 0; offset < all.size(); ++offset)
        {
            if (characterRect(offset).contains(point))
            {
                return offset;
            }
        }
        return -1;
    }

private:
    const QLabel& Label() const { return *static_cast<const QLabel*>(widget()); }
    bool HasText() const { return !Label().text().isEmpty(); }
};

QAccessibleInterface* ProgramAccessible(const QString&, QObject* object)
{
    // A window that is a plain widget, not a dialog or a box: one of the program's forms.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->isWindow() &&
        widget->metaObject() == &QWidget::staticMetaObject)
    {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    auto* label = qobject_cast<QLabel*>(object);
    if (label != nullptr && qobject_cast<QMessageBox*>(label->parent()) != nullptr)
    {
        return new BoxTextAccessible(label);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    QAccessible::installFactory(ProgramAccessible);
}

} // namespace qtbackend
