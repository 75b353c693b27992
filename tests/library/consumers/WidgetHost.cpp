// A Qt Widgets program of one's own, built the way a program without CMake builds it, that takes
// the widget's messages itself, as the library guide tells: it makes the widget, turns its boxes off and
// connects its signal at once, assigns two lines once the event loop runs and prints every message
// and the text, line ends as \r\n. Where nobody can answer a box (the offscreen platform), a box
// would never close and the program would never end.
#include <polinom/widgets/PolinomWidget.h>

#include <QApplication>
#include <iostream>

namespace {

std::string Visible(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n")).toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    polinom::TPolinomWidget widget;
    widget.setMessageBoxesEnabled(false);
    QObject::connect(&widget, &polinom::TPolinomWidget::message,
                     [](const QString& text) { std::cout << "message: " << Visible(text) << '\n'; });
    widget.show();
    QMetaObject::invokeMethod(
        &application,
        [&widget] {
            widget.setPolinoms({QStringLiteral("1,2,3"), QStringLiteral("4,5,6")});
            std::cout << "text: " << Visible(widget.text()) << '\n';
            QApplication::quit();
        },
        Qt::QueuedConnection);
    return QApplication::exec();
}
