#pragma once
// The product profile: what makes this product differ from the other programs
// built on the same code base where the branding settings do not reach: its
// start hook, its default English messages, its two document numbers on the
// translation-file service and the stamp pictures with the current stamp.
#include <QImage>
#include <QString>

#include <array>
#include <functional>

namespace modProgramSpecific {
// Document numbers of this product's language file and help file on the
// translation-file service.
inline constexpr int mvLanguageID = 101;
inline constexpr int mvLanguageHelpID = 107;

// The stamps, their masks and thumbnails: entries 1 to 40 belong to stamps 1
// to 40 (entry 0 of the masks also holds the first mask). They point at the
// resource catalogue's pictures; null until the main window fills them.
inline constexpr int kStampSlots = 41;
inline std::array<QImage *, kStampSlots> pStamps{};
inline std::array<QImage *, kStampSlots> pMasks{};
inline std::array<QImage *, kStampSlots> pThumbs{};
// The current stamp, 0 to 39; the arrays are read at iStamp + 1.
inline int iStamp = 0;

// The product's start hook, run once right after the branding is filled.
void doInitProgram();
// The product's twenty default messages, one "<KEY>text</KEY>" line each,
// every line ending in a line end.
QString setMessagesLocal();
// Ends the run with an exit code (the main window closed, the agreement
// refused), through quitApplication when it is set (tests record it), else
// QCoreApplication::exit.
void quit(int code);
inline std::function<void(int code)> quitApplication;

// Empties the stamp arrays and sets the current stamp back to 0.
void resetStamps();
} // namespace modProgramSpecific
