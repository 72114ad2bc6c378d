// The two shipped texts: the agreement shown on first start, and the English
// help in the language-file layout that the help page builder reads (one
// language group whose items are an HTML fragment, one <h1> per section).
// Plain ASCII with "\n" line ends, so no encoding question arises.
#include "Paint.h"

namespace art {
namespace {

// This is a raw string literal, so its line breaks go out as plain newlines and its quotes need no
// escaping. The text must never contain a closing parenthesis followed by a double quote, because
// that would end the literal early.
const char kAgreement[] = R"(ZVK Zirudave Zevu - agreement for parents and carers

Please read this short agreement before your child starts colouring.

1. What this program is
ZVK Zirudave Zevu is a colouring book for young children, made by Morvane Software. A child picks a colouring book, chooses colours and colours the pages with a paint bucket, a crayon and picture stamps. A short tune plays one note with each click, unless the songs are switched off.

2. Given as is
The program is given to you as is, without any warranty of any kind. We have taken care to make it safe and friendly for children, but we cannot promise that it is free of faults or that it suits every purpose. You use it at your own risk. As far as the law allows, Morvane Software is not liable for any loss or damage that comes from using it.

3. What it stores on this computer
- A small settings file (your chosen language, colour, brush size, stamp, song and the last book opened), kept in the program's folder inside your user data folder.
- A Books folder in the program's data folder, holding the fifteen colouring books that come with the program and any books you make or import.
- Language and help files, only when you ask the program to fetch them.
- Proxy settings, only if you enter them; the proxy password is kept in the system keyring, not in the settings file.
- Two work files, the help page and the page of the internet connection test, that the program replaces as it works.
The program collects no personal information and sends nothing about you or your child anywhere. It connects to the internet only when you ask it to check for or fetch language and help files.

4. Credits
The pictures, stamps, cursors, note sounds and colouring books of ZVK Zirudave Zevu were all drawn and made for this program by Morvane Software. The title lettering on the start picture is drawn from the DejaVu Sans font (Bitstream Vera and DejaVu licence).

5. Accepting
Tick the box below and press Next to accept this agreement and start the program. If you do not agree, press Cancel and the program will close.
)";

// The help is an XML language file. Its help element holds HTML as real child markup, not escaped
// text, so every tag opened inside must be closed there too or the file stops being well-formed
// XML. The bracketed variable stays as written, as the file's own VARIABLES note asks, and the
// same raw-literal rule applies here as for the agreement.
const char kHelp[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<XML_DIZ_INFO>
<LOCALIZATION_FILE_INFO>
<LOCALIZATION_FILE_VERSION>1.0</LOCALIZATION_FILE_VERSION>
</LOCALIZATION_FILE_INFO>
<DESCRIPTION>English help for [ProgramName].</DESCRIPTION>
<VARIABLES>Items in brackets like [ProgramName] are variable and should not be translated</VARIABLES>
<VERSION_NOTES>1.0 Added English</VERSION_NOTES>
<LANGUAGE_GROUP xml:lang="en">
<LANGUAGE_NAME>English - English</LANGUAGE_NAME>
<TRANSLATION_ITEMS>
<APP_HELP_HTML>
<p>Welcome to [ProgramName], a colouring book for young children. Pick a book, choose a colour and colour the pages with the paint bucket, the crayon and the stamps. Each click plays the next note of a song.</p>
<h1>Getting started</h1>
<p>When [ProgramName] opens it shows the first page of the book you used last. The toolbar at the top holds everything you need: <b>Back</b> and <b>Forward</b> turn the pages, <b>Colors</b>, <b>Bucket</b>, <b>Crayon</b>, <b>Stamps</b> and <b>Songs</b> choose a tool or a panel, <b>Clear</b> starts the page again and <b>Open Zevu</b> opens another book.</p>
<h1>Colouring with the paint bucket</h1>
<p>Press <b>Bucket</b> in the toolbar; the pointer becomes a small paint bucket. Click inside any white area of the picture and it fills with the current colour, right up to the black lines. The grey shading of the drawing shows through the colour.</p>
<p>Clicking on a black line does nothing, so small hands cannot spoil the drawing. To change a colour, just choose a new one and click the area again.</p>
<h1>Colouring with the crayon</h1>
<p>Press <b>Crayon</b> in the toolbar; the pointer becomes a crayon and the brush-size panel appears. Hold the mouse button down and move the mouse to draw. The black lines of the picture always stay on top of the crayon.</p>
<p>The five round buttons choose the size of the crayon, from a thin line to a very wide one. The big crayon picture shows the colour you are drawing with.</p>
<h1>Stamps</h1>
<p>Press <b>Stamps</b> in the toolbar to see the forty stamps: animals, flowers, fruit, stars, hearts and more. Click a stamp to choose it, then click on the page to print it there. The three size buttons make the stamp small, medium or big.</p>
<h1>Colours and palettes</h1>
<p>Press <b>Colors</b> to see the sixteen colour swatches. Click a swatch to make it the current colour; the crayon picture turns that colour too.</p>
<p>The five palette buttons fill the swatches with a different set of colours. The last palette is a surprise: it picks new colours every time you choose it.</p>
<h1>Songs</h1>
<p>Each click on the page or on a colour plays the next note of the current song. Press <b>Songs</b> to choose a song: Twinkle Twinkle Little Star, You are my sunshine, I am a little teapot, Oh my darling Clementine, Three blind mice, Old MacDonald or If you are happy and you know it. The button with the crossed-out speaker makes the program quiet.</p>
<h1>Books and pages</h1>
<p>[ProgramName] comes with fifteen colouring books. Press <b>Open Zevu</b> to see them all, with a small picture, the name and the number of pages of each. Choose one to open it at its first page.</p>
<p>Use <b>Forward</b> and <b>Back</b> to turn the pages. Your colouring stays on every page while the book is open, so you can go back to a page and carry on. <b>Clear</b> wipes the current page clean so you can start it again.</p>
<h1>Making your own book</h1>
<p>You can turn your own drawings into a colouring book. Choose <b>Make a book</b> in the <b>Tools</b> menu. In the window that opens:</p>
<ol>
<li>Press <b>Open Images</b> and choose the pictures for the pages. Black line drawings on a white background work best.</li>
<li>Type a name for the book.</li>
<li>Press <b>Browse</b> and choose a small picture to show the book in the list.</li>
<li>Press <b>Save Zevu</b> and choose where to keep the book. Save it in the Books folder to see it the next time you press <b>Open Zevu</b>.</li>
</ol>
<p><b>Revert</b> empties the window so you can start a new book.</p>
<h1>Changing the language</h1>
<p>Choose <b>Change Language</b> in the <b>Languages</b> menu to use [ProgramName] in another language. The program can fetch new language files when the computer is connected to the internet.</p>
</APP_HELP_HTML>
</TRANSLATION_ITEMS>
</LANGUAGE_GROUP>
</XML_DIZ_INFO>
)";

} // namespace

// Both texts go to the Resources folder under fixed names. Each QByteArray built from a char array
// stops at the terminating NUL, so the files hold the text with no trailing zero byte.
void makeTexts(Output &out)
{
    // The agreement is written to installagreement.txt.
    writeBytes(out, out.resources, QStringLiteral("installagreement.txt"), QByteArray(kAgreement));
    // The English help is written to HelpEN.txt. Its markup is copied byte for byte, so any change
    // to the structure of the literal reaches the file unchanged.
    writeBytes(out, out.resources, QStringLiteral("HelpEN.txt"), QByteArray(kHelp));
}

} // namespace art
