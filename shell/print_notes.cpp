// SPDX-License-Identifier: GPL-3.0-or-later
// F2: notes on printing a screen page, in the lower box of the menu screen, until any key.
// The lines at x 338 are the three lines of the batch file the notes describe; those at x 433
// comment on them.
#include "shell/screen_layout.h"
#include "shell/shell.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

constexpr std::array<KitLine, 18> printNotes{{
    {5, 343, colForeground, 32, 0, "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer Bildschirmseite: Bis Windows 98 mit der 'Druck'-Taste"_cp},
    {5, 353, colForeground, 32, 0, "das Bild in den Zwischenspeicher ablegen. Bei Windows 2000 zuerst 'ALT+RETURN', dann 'ALT+Druck', um die Bildschirmseite"},
    {5, 363, colForeground, 32, 0, "in den Zwischenspeicher zu laden.   Dann mit Grafikprogramm über über Bearbeiten -> Einfügen aufrufen und bearbeiten."_cp},
    {5, 373, colForeground, 32, 0, "Bei Windows XP ist der Bildschirmausdruck über das Programm pcxgrab.exe möglich, dazu:"_cp},
    {5, 383, colForeground, 32, 0, "1.  pcxgrab.exe aus dem Internet downloaden."},
    {5, 393, colForeground, 32, 0, "2. Kleine Batch-Datei (3 Zeilen) mit Text-Editor (z.B. NOTEPAD.exe)"},
    {5, 403, colForeground, 32, 0, "   erstellen, z.B. hier kurvlabD.bat benennen und speichern, dann"},
    {5, 413, colForeground, 32, 0, "   mit kurvlabD.bat das Programm starten, dann"},
    {338, 393, colSignalA, 32, 0, "=>  pcxgrab/I"},
    {338, 403, colSignalA, 32, 0, "=>  kurvlabD.exe"},
    {338, 413, colSignalA, 32, 0, "=>  pcxgrab/R"},
    {433, 393, colHighlight, 32, 0, "<=  pcxgrab.exe wird gestartet "},
    {433, 403, colHighlight, 32, 0, "<=  Kavelin-Programm wird gestartet"},
    {433, 413, colHighlight, 32, 0, "<=  Ende: pcxgrab.exe wird geschlossen."},
    {5, 423, colForeground, 32, 0, "3. die gewünschten Seiten jeweils mit 'ALT' + 'G' abspeichern. Eine kleine Tonfolge bestätigt den Vorgang."_cp},
    {5, 433, colForeground, 32, 0, "   Die gespeicherten Bildschirmseiten erscheinen mit GRAB_01.PCX - GRAB_02.PCX usw. im gleichen Verzeichnis."},
    {5, 443, colForeground, 32, 0, "4. PCX-files mit Grafikprogramm bearbeiten, in *.gif umwandeln o.a."},
    {5, 453, colHighlight, 32, 0, "Achtung: pcxgrab.exe + *.bat-Datei + Kavelin-Progr. müssen im gleichen Verzeichnis stehen."_cp},
}};

} // namespace

void Shell::showPrintNotes()
{
    layout::fill(sys, layout::lowerBox, s.colour(colBackground));
    s.drawKitLines(printNotes);
    closeNotesScreen();
}

} // namespace tastmod
