// The Designer plugin as Qt loads it: what the widget box shows, and the widget it makes for
// Designer (quiet) and for any other reader of forms (as at run time). The plugin carries its own
// copy of the widget's class, so its widgets are used here as a form reader uses them, through
// their meta-object: properties by name.
#include <QDesignerFormEditorInterface>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QUiLoader>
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

TEST_F(DesignerPluginTest, TheWidgetBoxShowsItInTheGroupPolinomWithTheProgramsIcon) {
    EXPECT_EQ(FPlugin->group(), QStringLiteral("Polinom"));
    EXPECT_EQ(FPlugin->name(), QStringLiteral("polinom::TPolinomWidget"));
    EXPECT_EQ(FPlugin->includeFile(), QStringLiteral("polinom/widgets/PolinomWidget.h"));
    EXPECT_FALSE(FPlugin->icon().isNull());
    EXPECT_FALSE(FPlugin->toolTip().isEmpty());
    EXPECT_FALSE(FPlugin->whatsThis().isEmpty());
    EXPECT_TRUE(FPlugin->domXml().contains(FPlugin->name()));
}

TEST_F(DesignerPluginTest, DesignersCopyOpensNoBox) {
    QDesignerFormEditorInterface core;
    FPlugin->initialize(&core);
    FHost = std::make_unique<QWidget>();
    FHost->show();
    QWidget* widget = FPlugin->createWidget(FHost.get());
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), "polinom::TPolinomWidget");
    widget->setProperty("polinoms", QStringList{QStringLiteral("1"), QStringLiteral("x")});
    widget->setProperty("delimiter", QStringLiteral("?"));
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
    EXPECT_EQ(FAnswerer.Messages(), kConstructionMessages);
    EXPECT_EQ(widget->property("polinoms").toStringList(),
              (QStringList{QStringLiteral("1,2,3"), QStringLiteral("4,5,6")}));
}

}  // namespace
}  // namespace polinom
