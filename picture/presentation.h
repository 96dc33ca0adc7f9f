#pragma once

#include <QImage>
#include <QSize>

namespace tavorlin {

// Lays `picture` centred on a white bitmap of `boxSize` into `target`, reusing
// its storage when the size already fits. Offsets are (box - picture) / 2,
// truncated toward zero, so a larger picture is cropped evenly and an odd
// difference puts the extra pixel on the right or lower side.
void composePresentation(const QImage& picture, QSize boxSize, QImage& target);

} // namespace tavorlin
