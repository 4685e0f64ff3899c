// The toolkit's floor: the same window, buttons and box written directly on Qt 6 Widgets, as a
// short Qt program would, with nothing of the program's own layer.
#include "FloorTexts.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace
{

QString linesOf(const auto& lines)
{
    QStringList text;
    for (const char* line : lines)
    {
        text << QString::fromUtf8(line);
    }
    return text.join(u'\n');
}

// Non-modal, so the main window stays usable, and held open by a loop of its own.
void showBox(const char* title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(title), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
}

QPushButton* addButton(QWidget& window, const expected::Button& place, const char* caption,
                       const char* boxTitle, const QString& boxText)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), &window);
    button->setGeometry(place.area.x, place.area.y, place.area.width, place.area.height);
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked,
                     [boxTitle, boxText] { showBox(boxTitle, boxText); });
    return button;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON.ico")));

    QWidget window;
    window.setWindowTitle(QString::fromUtf8(floors::mainTitle.data(),
                                            static_cast<qsizetype>(floors::mainTitle.size())));
    QStringList families;
    for (const char* family : floors::fontFamilies)
    {
        families << QString::fromUtf8(family);
    }
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(floors::fontPixels);
    window.setFont(font);
    const auto outer = floors::window;
    window.setGeometry(outer.x + floors::frameLeft, outer.y + floors::frameTop,
                       outer.width - floors::frameLeft - floors::frameRight,
                       outer.height - floors::frameTop - floors::frameBottom);

    QPushButton* first = addButton(window, floors::button1, floors::button1Caption,
                                   floors::button1.boxTitle.data(), linesOf(floors::box1Lines));
    addButton(window, floors::button2, floors::button2Caption, floors::button2.boxTitle.data(),
              linesOf(floors::box2Lines));
    window.show();
    first->setFocus();
    return QApplication::exec();
}
