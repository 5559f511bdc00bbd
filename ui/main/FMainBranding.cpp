// The edition's branding of the main window: caption, buttons, welcome page, banner, links,
// skin and icon, and the handlers that open the edition's addresses.
#include "ui/main/EditionBranding.h"
#include "ui/main/FMain.h"
#include "ui_FMain.h"
#include "util/Platform.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QRandomGenerator>

// Resources of a static library must be registered by name, outside any namespace.
static void initSkinResource()
{
    Q_INIT_RESOURCE(FMain);
}

namespace {

constexpr qint64 kMaxImageBytes = 32 * 1024 * 1024;
constexpr qint64 kMaxSkinBytes = 8 * 1024 * 1024;
constexpr quint32 kMaxSkinTextBytes = 64 * 1024 * 1024;

int randomIndex(qsizetype count)
{
    return static_cast<int>(QRandomGenerator::global()->bounded(static_cast<quint32>(count)));
}

// The look the window has before any edition changes it: a poll chart in a rounded square.
QIcon builtInIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 64);
    fill.setColorAt(0, QColor(0x3b, 0x7c, 0xf0));
    fill.setColorAt(1, QColor(0x1f, 0x56, 0xb8));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setBrush(Qt::white);
    const int heights[] = {22, 38, 30};
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(13 + i * 14, 50 - heights[i], 10, heights[i]), 2, 2);
    p.end();
    return QIcon(pixmap);
}

QByteArray readSmallFile(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return {};
    return file.readAll();
}

} // namespace

void TfrmMain::applyBuiltInLook()
{
    initSkinResource();
    QFile skin(QStringLiteral(":/skin/default.qss"));
    if (skin.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    const QIcon icon = builtInIcon();
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
}

void TfrmMain::LoadEdition()
{
    Ui::TfrmMain& ui = *m_ui;
    if (!ReadEdition(m_programFolder, m_edition))
        return;

    setWindowTitle(m_edition.ApplicationName + QStringLiteral(" v") + ProgramVersion());
    ui.btnNews->setVisible(NewsButtonVisible(m_edition));
    // An edition's caption is shown as written: an "&" in it marks no shortcut key.
    ui.btnMakeMoney->setText(m_edition.MakeMoneyButton.isEmpty()
                                 ? tr("Make Money")
                                 : QString(m_edition.MakeMoneyButton).replace(u'&', QStringLiteral("&&")));

    if (!m_edition.WelcomePages.isEmpty())
        m_welcomeHtml = m_edition.WelcomePages.at(randomIndex(m_edition.WelcomePages.size()));

    // Entries without an address are left out of the draw; a banner keeps the number of its tag,
    // which names its image file.
    QList<std::pair<int, TEditionEntry>> banners;
    for (qsizetype i = 0; i < m_edition.BannerEntries.size(); ++i) {
        if (const auto entry = SplitEditionEntry(m_edition.BannerEntries.at(i)))
            banners.append({static_cast<int>(i), *entry});
    }
    int bannerIndex = -1;
    QString bannerImage;
    if (!banners.isEmpty()) {
        const auto& [index, entry] = banners.at(randomIndex(banners.size()));
        bannerIndex = index;
        bannerImage = entry.first;
        m_bannerUrl = entry.address;
    }
    if (!m_bannerUrl.isEmpty()) {
        ui.imgBanner->setCursor(Qt::PointingHandCursor);
        ui.gifBanner->setCursor(Qt::PointingHandCursor);
    }
    if (bannerImage.isEmpty())
        hideBanner();
    else
        showBanner(bannerIndex, bannerImage);

    chooseLinks();
    loadSkinFile();
    loadIconFile();
}

void TfrmMain::hideBanner()
{
    m_ui->panBanner->hide();
}

void TfrmMain::showBanner(int bannerIndex, const QString& imageName)
{
    Ui::TfrmMain& ui = *m_ui;
    // The image is read from its numbered file into memory and decoded by the type its name
    // gives, so the file itself never has to change its name.
    const QString path = m_programFolder + QStringLiteral("banner%1.dat").arg(bannerIndex + 1);
    if (!QFile::exists(path)) {
        hideBanner();
        return;
    }
    const QByteArray data = readSmallFile(path, kMaxImageBytes);
    const QString fileName = BannerFileNamePart(imageName);

    if (fileName.toLower().contains(QStringLiteral(".gif"))) {
        auto* movie = new QMovie(this);
        auto* buffer = new QBuffer(movie);
        buffer->setData(data);
        buffer->open(QIODevice::ReadOnly);
        movie->setDevice(buffer);
        movie->setFormat(QByteArrayLiteral("gif"));
        if (data.isEmpty() || !movie->isValid() || !movie->jumpToFrame(0)) {
            delete movie;
            hideBanner();
            return;
        }
        m_gifMovie = movie;
        ui.imgBanner->hide();
        ui.gifBanner->setMovie(movie);
        ui.gifBanner->resize(movie->currentPixmap().size());
        ui.gifBanner->show();
        movie->start();
        ui.panBanner->setFixedHeight(ui.gifBanner->height() + 10);
        return;
    }

    const QByteArray format = StillImageFormat(fileName);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QImage image = format.isEmpty() ? QImage() : reader.read();
    if (image.isNull()) {
        hideBanner();
        return;
    }
    ui.gifBanner->hide();
    ui.imgBanner->setPixmap(QPixmap::fromImage(image));
    ui.imgBanner->resize(image.size());
    ui.imgBanner->show();
    ui.panBanner->setFixedHeight(ui.imgBanner->height() + 10);
}

void TfrmMain::chooseLinks()
{
    Ui::TfrmMain& ui = *m_ui;
    // Entries without an address cannot be opened, so they never take part in the draw.
    QList<TEditionEntry> entries;
    for (const QString& entry : m_edition.LinkEntries) {
        if (const auto split = SplitEditionEntry(entry))
            entries.append(*split);
    }
    TEditionEntry link1;
    TEditionEntry link2;
    if (!entries.isEmpty())
        link1 = entries.takeAt(randomIndex(entries.size()));
    if (!entries.isEmpty())
        link2 = entries.at(randomIndex(entries.size()));

    ui.panLinks->setVisible(!link1.first.isEmpty());
    ui.lblLink1URL->setText(link1.first);
    ui.lblLink1URL->setUrl(link1.address);
    ui.lblLink2URL->setText(link2.first);
    ui.lblLink2URL->setUrl(link2.address);
}

void TfrmMain::loadSkinFile()
{
    const QString path = m_programFolder + QStringLiteral("mainskin.dat");
    if (!QFile::exists(path))
        return;
    const QByteArray packed = readSmallFile(path, kMaxSkinBytes);
    // qCompress puts the plain size first; a damaged header must not make us allocate gigabytes.
    if (packed.size() < 5)
        return;
    const auto* head = reinterpret_cast<const uchar*>(packed.constData());
    const quint32 plainSize = (quint32(head[0]) << 24) | (quint32(head[1]) << 16) | (quint32(head[2]) << 8) | head[3];
    if (plainSize == 0 || plainSize > kMaxSkinTextBytes)
        return;
    const QByteArray sheet = qUncompress(packed);
    if (sheet.isEmpty())
        return;
    qApp->setStyleSheet(QString::fromUtf8(sheet));
}

void TfrmMain::loadIconFile()
{
    const QString path = m_programFolder + QStringLiteral("main.ico");
    if (!QFile::exists(path))
        return;
    QImageReader reader(path, QByteArrayLiteral("ico"));
    const QImage image = reader.read();
    if (image.isNull())
        return;
    const QIcon icon(path);
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
}

void TfrmMain::imgBannerClick()
{
    if (!m_bannerUrl.isEmpty())
        OpenUrlInBrowser(m_bannerUrl);
}

void TfrmMain::btnMakeMoneyClick()
{
    OpenUrlInBrowser(m_edition.AffiliateURL);
}

void TfrmMain::btnHelpClick()
{
    OpenUrlInBrowser(m_edition.AppHelpURL);
}

void TfrmMain::linkClick()
{
    const auto* link = qobject_cast<const ClickLabel*>(sender());
    if (link && !link->url().isEmpty())
        OpenUrlInBrowser(link->url());
}
