#pragma once

#include <QImage>
#include <QWidget>

namespace tk {

// A picture box: its bitmap stretched to fill the box inside an optional
// single-line border, across and down independently.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    void setBorder(bool border);
    bool hasBorder() const { return border_; }
    QRect imageArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    bool border_ = false;
};

} // namespace tk
