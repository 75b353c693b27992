// The Designer plugin as Qt loads it: what the widget box shows, and the widget it makes for
// Designer (quiet) and for any other reader of forms (as at run time, boxes on or off). The plugin carries its own
// copy of the widget's class, so its widgets are used here as a form reader uses them, through
// their meta-object: properties by name.
#include <QAccessible>
#include <QDesignerFormEditorInterface>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QTest>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

#include "ModalBoxAnswerer.h"
#include "QtTest.h"
#include "tests/support/ConstructionMessages.h"

namespace polinom {
namespace {

using test_support::kConstructionMessages;

class DesignerPluginTest : public TQtTest {
protected:
    void SetUp() override {
        FLoader.setFileName(QStringLiteral(POLINOM_DESIGNER_PLUGIN));
        ASSERT_TRUE(FLoader.load()) << FLoader.errorString().toStdString();
        FPlugin = qobject_cast<QDesignerCustomWidgetInterface*>(FLoader.instance());
        ASSERT_NE(FPlugin, nullptr);
    }
    void TearDown() override {
        FHost.reset();
        TQtTest::TearDown();
    }

    QPluginLoader FLoader;
    QDesignerCustomWidgetInterface* FPlugin = nullptr;
    TModalBoxAnswerer FAnswerer;
    std::unique_ptr<QWidget> FHost;
};

// The text of a widget made by the plugin, as a screen reader reads its text box.
std::string TextOf(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget.focusProxy());
    if (accessible == nullptr || accessible->textInterface() == nullptr) return "(no text box)";
    QAccessibleTextInterface& text = *accessible->textInterface();
    return text.text(0, text.characterCount()).toStdString();
}

TEST_F(DesignerPluginTest, TheWidgetBoxShowsItByItsDisplayNameInTheGroupPolinomWithTheProgramsIcon) {
    EXPECT_EQ(FPlugin->group(), QStringLiteral("Polinom"));
    EXPECT_EQ(FPlugin->name(), QStringLiteral("polinom::TPolinomWidget"));
    EXPECT_EQ(FPlugin->includeFile(), QStringLiteral("polinom/widgets/PolinomWidget.h"));
    EXPECT_FALSE(FPlugin->icon().isNull());
    EXPECT_FALSE(FPlugin->toolTip().isEmpty());
    EXPECT_FALSE(FPlugin->whatsThis().isEmpty());
    // The box lists the <ui> element's display name; what it drops is a widget of the class.
    QXmlStreamReader xml(FPlugin->domXml());
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("ui"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("displayname")), QStringLiteral("Polinom memo"));
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("widget"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("class")), FPlugin->name());
}

TEST_F(DesignerPluginTest, DesignersCopyOpensNoBox) {
    QDesignerFormEditorInterface core;
    FPlugin->initialize(&core);
    FHost = std::make_unique<QWidget>();
    FHost->show();
    QWidget* widget = FPlugin->createWidget(FHost.get());
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), "polinom::TPolinomWidget");
    QSignalSpy signalled(widget, SIGNAL(message(QString)));
    widget->setProperty("polinoms", QStringList{QStringLiteral("1"), QStringLiteral("x")});
    widget->setProperty("delimiter", QStringLiteral("?"));
    QApplication::processEvents();
    EXPECT_EQ(FAnswerer.Messages(), std::vector<AnsiString>{});
    EXPECT_EQ(signalled.count(), 0);
    // Designer shows and saves the form's own value.
    EXPECT_EQ(widget->property("messageBoxesEnabled"), QVariant(true));
}

// The plugin's copy as a program's form reader gets it, its boxes turned off through the property:
// silent, and, once shown, every assignment of polinoms recomputes.
TEST_F(DesignerPluginTest, ACopyWithItsBoxesOffRecomputesWhenPolinomsIsAssigned) {
    FHost = std::make_unique<QWidget>();
    QWidget* widget = FPlugin->createWidget(FHost.get());
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->setProperty("messageBoxesEnabled", false));
    QSignalSpy signalled(widget, SIGNAL(message(QString)));
    FHost->show();
    ASSERT_TRUE(QTest::qWaitFor([&signalled] { return signalled.count() >= 5; }, 5000));
    widget->setProperty("polinoms", QStringList{QStringLiteral("1,2,3"), QStringLiteral("4,5,6")});
    EXPECT_EQ(TextOf(*widget),
              "Полином 1: 1+2*(x^1)+3*(x^2)\r\n\r\nПолином 2: 4+5*(x^1)+6*(x^2)\r\n\r\nРезультат:  "
              "5+7*(x^1)+9*(x^2)\r\n\r\n");
    ASSERT_EQ(signalled.count(), 10);
    EXPECT_EQ(signalled.at(5).at(0).toString(), QStringLiteral("SetPolinoms"));
    QApplication::processEvents();
    EXPECT_EQ(FAnswerer.Messages(), std::vector<AnsiString>{});
}

// QUiLoader in a program finds the plugin too; it never hands the plugin a form editor.
TEST_F(DesignerPluginTest, AProgramsFormReaderGetsTheWidgetAsAtRunTime) {
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(QStringLiteral(POLINOM_DESIGNER_PLUGIN)).absolutePath());
    ASSERT_TRUE(loader.availableWidgets().contains(QStringLiteral("polinom::TPolinomWidget")));
    QFile form(QStringLiteral(POLINOM_WIDGET_FORM));
    ASSERT_TRUE(form.open(QIODevice::ReadOnly));
    FHost.reset(loader.load(&form));
    ASSERT_NE(FHost, nullptr) << loader.errorString().toStdString();
    const auto* widget = FHost->findChild<QWidget*>(QStringLiteral("polinom1"));
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(FAnswerer.WaitForMessages(kConstructionMessages.size()));
    EXPECT_EQ(FAnswerer.Messages(), kConstructionMessages);
    EXPECT_EQ(widget->property("polinoms").toStringList(),
              (QStringList{QStringLiteral("1,2,3"), QStringLiteral("4,5,6")}));
}

}  // namespace
}  // namespace polinom
