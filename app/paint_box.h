#pragma once

#include "drawing_surface.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

// The visible drawing surface. It keeps an image of what it shows and blits
// the dirty part of it. Every paint request first asks for a new picture,
// which then lands only inside that request's clip.
class PaintBox : public QWidget, public tavorlin::DrawingSurface {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Called at the start of every paint request.
    void setPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }

    QSize surfaceSize() const override { return size(); }
    QImage* presentationTarget() override;
    void drawBitmap(const QImage& bitmap) override;

    // What the paint box shows, pixel for pixel at a scale of 100 %.
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Brings the image to `size`; what still fits stays at the top-left and
    // the rest is white.
    void fitImage(QSize size);

    QImage image_;
    std::function<void()> paintHandler_;
    const QRegion* paintClip_ = nullptr;
    bool blitOnly_ = false;
};
