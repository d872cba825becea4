#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace support {

// Where a widget's centre lies in its window, in pixels.
QPoint centreInWindow(const QWidget* widget);

// Where an element of the board or the intro lies in its window, in pixels, as the
// layout tables put it.
QRect boardPlace(const QString& name);
QRect introPlace(const QString& name);
// The middle of a rectangle, rounded towards its top left.
QPoint middle(const QRect& rect);
// The middle of tile k (1 to 16), in board pixels.
QPoint tileCentre(int k);
// The piece that lies in board cell `cell`, under tile `cell`, or 0 if none does.
int pieceInCell(int cell);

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
