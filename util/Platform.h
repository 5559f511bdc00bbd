#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A program and its arguments, started without a shell.
struct TLaunchCommand
{
    QString program;
    QStringList arguments;

    bool operator==(const TLaunchCommand&) const = default;
};

// Starts the user's default web browser on an address (an empty address starts it without one).
// The address always travels as one argument. True when a browser was found and started.
bool OpenUrlInBrowser(const QString& address);

// Tests replace what OpenUrlInBrowser does; an empty function restores the real launch.
void SetOpenUrlHookForTests(std::function<bool(const QString& address)> hook);

namespace Platform {

// The browser program named by the default value of HKCR\http\shell\open\command: lower-cased,
// cut after the first ".exe" (dropping the browser's own arguments), double quotes removed.
// Empty when the value is empty: there is no browser to start.
[[nodiscard]] QString BrowserProgramFromRegistryValue(const QString& commandValue);

// The command a desktop entry's Exec value gives for an address: field codes for files or
// addresses become the address (or vanish when it is empty), the others vanish, and an Exec
// without such a code gets the address appended. Empty when the value cannot be parsed.
[[nodiscard]] std::optional<TLaunchCommand> DesktopExecCommand(const QString& execValue, const QString& address);

// The Exec value of the [Desktop Entry] group of a desktop file's text; empty when it has none.
[[nodiscard]] QString DesktopEntryExec(const QString& desktopFileText);

} // namespace Platform
