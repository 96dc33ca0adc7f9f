// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The picture core's image, sizes, rectangles and clips in Qt's terms.

#include "pixel_image.h"
#include "rect.h"
#include "region.h"
#include "size.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

// Where the toolkit meets the picture core: its image shown in place, its
// sizes, rectangles and clips in Qt's terms and back.
namespace tavorlin {

// A read-only view of `image`'s pixels, valid while the image keeps its
// storage; the pixel layout is Format_RGB32's, so nothing is converted or
// copied. Writing to the view detaches it into a copy of its own.
inline QImage asQImage(const PixelImage& image)
{
    if (image.isNull())
        return QImage();
    return QImage(reinterpret_cast<const uchar*>(image.constBits()), image.width(), image.height(),
                  image.bytesPerLine(), QImage::Format_RGB32);
}

inline Size toSize(QSize size) { return Size{size.width(), size.height()}; }
inline QSize toQSize(Size size) { return QSize(size.width, size.height); }
inline QRect toQRect(const Rect& rect) { return QRect(rect.left, rect.top, rect.width(), rect.height()); }
inline Rect toRect(const QRect& rect)
{
    return Rect::withSize(rect.x(), rect.y(), rect.width(), rect.height());
}

inline Region toRegion(const QRegion& region)
{
    Region clip;
    for (const QRect& rect : region)
        clip.add(toRect(rect));
    return clip;
}
inline QRegion toQRegion(const Region& region)
{
    QRegion clip;
    for (const Rect& rect : region)
        clip += toQRect(rect);
    return clip;
}

} // namespace tavorlin
