// The toolkit's floor: the same window, buttons and box written directly on Qt 6 Widgets, as a
// short Qt program would, with nothing of the program's own layer.
#include "FloorLook.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <string_view>
#include <vector>

namespace
{

// Non-modal, so the main window stays usable, and held open by a loop of its own.
void ShowBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPushButton* AddButton(QWidget& window, const expected::Button& place)
{
    auto* button = new QPushButton(FromUtf8(place.caption), &window);
    button->setGeometry(place.area.x, place.area.y, place.area.width, place.area.height);
    button->setAutoDefault(true);
    // The place is one of the program's facts, which outlive the window.
    QObject::connect(button, &QPushButton::clicked,
                     [&place] { ShowBox(FromUtf8(place.boxTitle), FromUtf8(place.boxText)); });
    return button;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON.ico")));

    QWidget window;
    window.setWindowTitle(FromUtf8(expected::kMainTitle));
    QStringList families;
    for (const char* family : floors::kFontFamilies)
    {
        families << QString::fromUtf8(family);
    }
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(floors::kFontPixels);
    window.setFont(font);
    const auto outer = expected::kMainWindowArea;
    window.setGeometry(outer.x + floors::kFrameLeft, outer.y + floors::kFrameTop,
                       outer.width - floors::kFrameLeft - floors::kFrameRight,
                       outer.height - floors::kFrameTop - floors::kFrameBottom);

    std::vector<QPushButton*> buttons;
    for (const auto& button : expected::kButtons)
    {
        buttons.push_back(AddButton(window, button));
    }
    window.show();
    buttons.front()->setFocus();
    return QApplication::exec();
}
