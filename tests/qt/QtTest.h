// Base of the tests that open windows: a test must close every top-level window it opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace polinom {

class TQtTest : public testing::Test {
protected:
    // Derived fixtures destroy their forms first, then call this.
    void TearDown() override {
        QApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            ADD_FAILURE() << "a window was left open: " << window->objectName().toStdString() << " \""
                          << window->windowTitle().toStdString() << "\"";
            window->close();
        }
    }
};

}  // namespace polinom
