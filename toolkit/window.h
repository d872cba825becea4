#pragma once

#include "toolkit/element.h"

#include <QWidget>
#include <functional>

namespace tk {

// A top-level window with no border, no title bar and no task-bar button. Its size
// and place are twips; it is all client area.
class Window : public QWidget {
    Q_OBJECT
public:
    Window(double widthTwips, double heightTwips, Rgb background, const QString& caption);

    double widthTwips() const { return widthTwips_; }
    double heightTwips() const { return heightTwips_; }

    // Moves the window in one step, fractions and negative places kept as given.
    void moveTwips(double left, double top);
    double leftTwips() const { return left_; }
    double topTwips() const { return top_; }

    // Shows the window and gives it the keyboard; the first tab stop takes the focus
    // unless a button already has it.
    void showWindow();
    void hideWindow();
    // Closes the window for good; its widgets are released when the program ends.
    void unload();
    bool isUnloaded() const { return unloaded_; }

    void setFirstTabStop(QWidget* widget) { firstTabStop_ = widget; }

    // Runs instead of closing when the system asks the window to close (Alt+F4 and
    // the like); a hidden-but-running program would otherwise linger with no window.
    std::function<void()> onCloseRequest;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void markSkipTaskbar();

    double widthTwips_;
    double heightTwips_;
    double left_ = 0;
    double top_ = 0;
    bool unloaded_ = false;
    QWidget* firstTabStop_ = nullptr;
};

} // namespace tk
