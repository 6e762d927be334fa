// The artwork as pictures rather than SVG, for a Qt without its SVG module (the Windows build):
// each SVG is drawn once on the build host at a ladder of sizes, and a window takes the
// smallest of them that covers what it draws, scaled down to it.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace zeloran {

// The sizes an SVG of this view box is drawn at: heights from 16 pixels up, each about a
// quarter more than the last, in the picture's own proportions, up to twice the largest
// size a window draws it at on a screen at 100% (so a screen at 200% is served too).
QList<QSize> artworkLadder(QSize viewBox);
// The picture's file name for a size: "<width>x<height>.png".
QString rasterFileName(QSize size);
// Of the sizes at hand, the smallest that covers the target in both directions; the largest
// when none does; an empty size when none is at hand.
QSize coveringSize(const QList<QSize>& available, QSize target);
// The picture from a folder of one SVG's sizes, scaled smoothly to the target (stretched, as
// an SVG is drawn into a rectangle of other proportions); a null image when the folder has
// none.
QImage rasterArtwork(const QString& folder, QSize target);

}  // namespace zeloran
