#pragma once

#include <QString>

#include <functional>

class QWidget;

// Picks a file for the main window's commands (empty: cancelled); tests put their own in place.
using TFileChooser =
    std::function<QString(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter)>;

struct TFileChoosers
{
    TFileChooser save; // where an export or a backup goes
    TFileChooser open; // what a restore reads
};
