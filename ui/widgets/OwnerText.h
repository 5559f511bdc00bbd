#pragma once

class QLineEdit;
class QListWidgetItem;
class QPlainTextEdit;

// The owner's own texts in the editors: limited in characters as the server counts them (an emoji
// is one, where QLineEdit's maxLength counts two), and standing at the edge their first strong
// character gives (Arabic and Hebrew at the right, running leftwards) in a window of either direction.
namespace OwnerText {

void setUp(QLineEdit& edit, int maxCharacters);
// The same for a longer text.
void setUp(QPlainTextEdit& edit);
// A list row holding such a text.
void align(QListWidgetItem& item);

} // namespace OwnerText
