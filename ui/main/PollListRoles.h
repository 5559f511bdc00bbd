#pragma once

#include <Qt>

// What the main window's poll list keeps on each row besides its texts, all on column 0.
constexpr int kPollIdRole = Qt::UserRole;         // the poll's id
constexpr int kPollActiveRole = Qt::UserRole + 1; // whether the poll is active (the status column only shows it)
