#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What an update folder holds besides "mainappupdate.inf": the manifest, its detached Ed25519
// signature, and the release files under "files/". The manifest is UTF-8, one LF-ended line each:
//
//   quorvex-update-manifest 1
//   app quorvex
//   version 2.1
//   issued 2026-12-14T09:30:00Z               (UTC; a release is never older than the installed one's)
//   file x 81234 <sha256 hex> Updater         ("x" executable, "-" not)
//   file - 512 <sha256 hex> docs/readme.txt
//
// The signature file holds the 64-byte signature of the manifest's exact bytes as hex.
namespace UpdateFolder {
inline constexpr char kManifest[] = "update-manifest.txt";
inline constexpr char kSignature[] = "update-manifest.sig";
inline constexpr char kFiles[] = "files/";
inline constexpr char kAppName[] = "quorvex";
inline constexpr qint64 kMaxManifestBytes = 1 << 20;
inline constexpr qint64 kSignatureFileBytes = 129; // 128 hex digits and a LF
// Each download must end within its deadline; a release file gets more for every byte it holds.
[[nodiscard]] int ReleaseFileDeadlineMs(qint64 size);
} // namespace UpdateFolder

struct TManifestFile
{
    QString path; // relative, "/"-separated
    qint64 size = 0;
    QByteArray sha256; // 32 raw bytes
    bool executable = false;
};

struct TUpdateManifest
{
    QString app;
    QString version;
    QString issued; // "YYYY-MM-DDThh:mm:ssZ", so that text order is time order
    QList<TManifestFile> files;
};

// Why a release path may not be used (absolute, "..", empty parts, "\", ":", control
// characters, our own work folders, and names Windows would read as another file or a device:
// trailing dots or blanks, CON, NUL, COM1 and the like, "~1" short names), or empty when it may.
[[nodiscard]] QString ManifestPathError(const QString& path);

// True for an issue date as the manifest writes it.
[[nodiscard]] bool IsIssueDate(const QString& text);

[[nodiscard]] std::optional<TUpdateManifest> ParseUpdateManifest(const QByteArray& text, QString* error);
[[nodiscard]] QByteArray SerializeUpdateManifest(const TUpdateManifest& manifest);

// The signature file's 64 bytes, or nothing when it is not 128 hex digits (and an optional LF).
[[nodiscard]] std::optional<QByteArray> ParseSignatureFile(const QByteArray& text);

// The URL of a release file: the update folder, "files/", then each part of the path percent-encoded.
[[nodiscard]] QString ReleaseFileUrl(const QString& updateFolderUrl, const QString& path);
