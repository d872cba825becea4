#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace support {

// Where a widget's centre lies in its window, in pixels.
QPoint centreInWindow(const QWidget* widget);
// The middle of board cell k (1 to 16), where tile k lies, in board pixels.
QPoint tileCentre(int k);

// A left click at a window pixel, dispatched by Qt as if from the platform.
void clickAt(QWidget* window, const QPoint& pixel);
void clickOn(const QWidget* widget);
// The widget a click at that window pixel would reach.
QWidget* widgetAt(QWidget* window, const QPoint& pixel);

void key(QWidget* window, int key, int modifiers = 0);

// Shows the window and waits until it is exposed and active.
bool showAndWait(QWidget* window);

// Who holds the keyboard focus, by object name ("" for none).
QString focusName();

} // namespace support
