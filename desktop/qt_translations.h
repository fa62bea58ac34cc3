#pragma once
// Qt's own texts in the panel's language: the buttons of its dialogs
// ("Abbrechen" in the access-code box, the file dialog) and the key names in
// menus ("Strg+1"). German loads Qt's German translations (Debian's
// qt6-translations-l10n), English goes without them. Missing files leave Qt
// in English.

namespace di1::desktop {

void UseQtTranslations(bool english);

}  // namespace di1::desktop
