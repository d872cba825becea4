#pragma once

#include <QString>

class QWidget;

namespace tk {

// A modal message box with one OK button, which is also its default; no icon. The
// text is plain text, wrapped by the box. Returns when the box is closed.
void messageBox(QWidget* owner, const QString& text, const QString& title);

} // namespace tk
