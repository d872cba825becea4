#pragma once

#include "toolkit/element.h"
#include "toolkit/wrappedtext.h"

#include <QWidget>

namespace tk {

// A caption in a box of fixed size: word-wrapped from the top, CR LF as a line break,
// with an optional single-line border and an opaque or transparent background.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

    void setAlignment(Align align);
    void setBorder(bool border);
    void setColours(Rgb background, Rgb text);
    bool isOpaque() const { return opaque_; }
    QColor background() const { return background_; }
    QColor textColour() const { return text_; }
    bool hasBorder() const { return border_; }
    Align alignment() const { return align_; }

    // The area the text is laid out in, and the text laid out there.
    QRect textArea() const;
    WrappedText layoutText() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The caption as Qt lays it out: CR LF and lone CR become line breaks.
    QString displayText() const;

    QString caption_;
    Align align_ = Align::Centre;
    bool border_ = false;
    bool opaque_ = false;
    bool pressed_ = false;
    QColor background_;
    QColor text_ {Qt::black};
};

} // namespace tk
