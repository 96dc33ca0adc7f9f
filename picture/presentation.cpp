#include "presentation.h"

#include <algorithm>

namespace tavorlin {

void composePresentation(const QImage& picture, QSize boxSize, QImage& target)
{
    const int boxW = std::max(boxSize.width(), 0);
    const int boxH = std::max(boxSize.height(), 0);
    if (target.size() != QSize(boxW, boxH) || target.format() != QImage::Format_RGB32)
        target = QImage(boxW, boxH, QImage::Format_RGB32);
    if (target.isNull())
        return;

    const int dx = (boxW - picture.width()) / 2;
    const int dy = (boxH - picture.height()) / 2;

    // Only the margins need white; the picture covers the rest opaquely.
    const int x0 = std::clamp(dx, 0, boxW);
    const int x1 = std::clamp(dx + picture.width(), 0, boxW);
    const int y0 = std::clamp(dy, 0, boxH);
    const int y1 = std::clamp(dy + picture.height(), 0, boxH);
    const QRgb white = 0xffffffffu;
    for (int y = 0; y < boxH; ++y) {
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
        if (y < y0 || y >= y1 || x1 <= x0) {
            std::fill(row, row + boxW, white);
            continue;
        }
        std::fill(row, row + x0, white);
        const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y - dy));
        std::copy(src + (x0 - dx), src + (x1 - dx), row + x0);
        std::fill(row + x1, row + boxW, white);
    }
}

} // namespace tavorlin
