#pragma once
// The display for briefing notes: copied to the clipboard as an image and as
// its 12 x 20 text at once, or saved as a PNG at 1x or at a zoom, always
// with whole, sharp pixels.

#include <QImage>
#include <QMimeData>
#include <QString>
#include <memory>

#include "core/simulator.h"

class QWidget;

namespace di1::desktop {

// The display area's pixels, each display pixel `scale` x `scale` pixels.
QImage DisplayImage(const Display& display, int scale);

// Image and text of the display, for the clipboard.
std::unique_ptr<QMimeData> DisplayMimeData(const Simulator& sim);

void CopyDisplayToClipboard(const Simulator& sim);

// Writes the PNG; empty text or the reason it failed.
QString SaveDisplayPng(const Display& display, int scale, const QString& file);

// Asks for a file name and saves; tells the user in a box when writing fails.
void AskAndSaveDisplay(QWidget* parent, const Display& display, int scale, bool english);

}  // namespace di1::desktop
