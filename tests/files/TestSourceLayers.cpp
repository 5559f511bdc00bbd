// The program's folders form layers: each may include only the folders below it, so the core
// (util, files, service) builds and tests without any window, and the command line never needs one.
#include "TestConfig.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lower numbers sit lower; folders of one rank may not include each other.
const QHash<QString, int>& Ranks()
{
    static const QHash<QString, int> ranks{
        {QStringLiteral("util"), 0},      {QStringLiteral("files"), 1}, {QStringLiteral("service"), 2},
        {QStringLiteral("publisher"), 3}, {QStringLiteral("ui"), 4},    {QStringLiteral("tools"), 4},
        {QStringLiteral("app"), 5},
    };
    return ranks;
}

// The layer folder a quoted include lands in: beside the including file first, then from the root.
QString LayerOf(const QDir& root, const QString& includingDir, const QString& include)
{
    for (const QString& base : {includingDir, root.path()}) {
        const QString path = QDir::cleanPath(QDir(base).filePath(include));
        if (QFileInfo::exists(path))
            return root.relativeFilePath(path).section(u'/', 0, 0);
    }
    return {};
}

// "file: include" for every include that goes up or sideways.
QStringList UpwardIncludes(const QString& rootPath)
{
    static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                                QRegularExpression::MultilineOption);
    const QDir root(rootPath);
    QStringList found;
    for (auto layer = Ranks().cbegin(); layer != Ranks().cend(); ++layer) {
        QDirIterator it(root.filePath(layer.key()), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = includeLine.globalMatch(text); m.hasNext();) {
                const QString include = m.next().captured(1);
                const QString target = LayerOf(root, QFileInfo(path).path(), include);
                if (target.isEmpty() || target == layer.key() || !Ranks().contains(target))
                    continue;
                if (Ranks().value(target) >= layer.value())
                    found.append(root.relativeFilePath(path) + QStringLiteral(": ") + include);
            }
        }
    }
    found.sort();
    return found;
}

void Write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class TestSourceLayers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programIncludesOnlyDownward();
    void upwardAndSidewaysIncludesAreFound();
};

void TestSourceLayers::programIncludesOnlyDownward()
{
    const QStringList upward = UpwardIncludes(QStringLiteral(QUORVEX_SOURCE_DIR));
    QVERIFY2(upward.isEmpty(), qPrintable(upward.join(u'\n')));
}

// The check itself, on a small tree: a core file reaching into the windows, the command line
// reaching into them sideways, and the includes that are fine.
void TestSourceLayers::upwardAndSidewaysIncludesAreFound()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Write(dir.filePath(QStringLiteral("util/Text.h")), "#pragma once\n");
    Write(dir.filePath(QStringLiteral("ui/main/FMain.h")), "#include \"util/Text.h\"\n#include \"FMainParts.h\"\n");
    Write(dir.filePath(QStringLiteral("ui/main/FMainParts.h")), "#pragma once\n");
    Write(dir.filePath(QStringLiteral("service/Client.cpp")),
          "#include \"util/Text.h\"\n  #  include \"ui/main/FMain.h\"\n#include <QString>\n");
    Write(dir.filePath(QStringLiteral("tools/site/main.cpp")), "#include \"../../ui/main/FMain.h\"\n");
    QCOMPARE(UpwardIncludes(dir.path()),
             (QStringList{QStringLiteral("service/Client.cpp: ui/main/FMain.h"),
                          QStringLiteral("tools/site/main.cpp: ../../ui/main/FMain.h")}));
}

QTEST_GUILESS_MAIN(TestSourceLayers)
#include "TestSourceLayers.moc"
