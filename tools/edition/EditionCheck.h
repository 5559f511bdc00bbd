#pragma once

#include "files/EditionConfig.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

class QTextStream;

// One thing in an edition text that will not read the way its author likely meant.
struct EditionFinding
{
    int line = 0; // 1-based; 0 when it concerns the file as a whole
    QString message;
};

struct EditionReport
{
    TEditionConfig config;
    QString lastNewsId;
    bool hasLastNewsId = false;
    QList<EditionFinding> findings;
};

// Reads the plaintext as the program does and lists what looks wrong. With a folder, the banner
// image files ("banner1.dat" ...) are looked for there.
[[nodiscard]] EditionReport CheckEdition(QByteArrayView plainBytes, const QString& bannerFolder = {});

// Every field as the program reads it.
void PrintEdition(const EditionReport& report, QTextStream& out);
