#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Reading a mathematician's info text: a plain Windows-1252 file in the working directory.
namespace epochlauf::panel {

// Each byte is one Windows-1252 character. The five bytes that code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number.
[[nodiscard]] QString decodeWindows1252(QByteArrayView bytes);

// The text as the body shows it: CR LF, and a lone CR or LF from a file saved elsewhere, become one
// line break, and a NUL byte shows as a replacement mark instead of ending the text there.
[[nodiscard]] QString displayText(QByteArrayView bytes);

// The whole content of a regular file, by a name relative to the working directory; nothing when
// it is missing, unreadable or not a regular file (a directory, a FIFO, a device, or a link to one:
// those must not block or flood the program). The file is closed again before this returns.
[[nodiscard]] std::optional<QByteArray> readRegularFile(const QString &name);

// The body text for an info file; empty on any failure.
[[nodiscard]] QString readInfoText(const QString &name);

} // namespace epochlauf::panel
