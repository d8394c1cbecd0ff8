#pragma once

class QPagedPaintDevice;
class QTextDocument;

namespace frame {

// Prints document on printer page for page as QTextDocument::print prints a document without a
// page size of its own (one made for reading, as the rich text of a window is): 2 mm margins on a
// printer that has none, the document's pages of the printer's page rectangle with a 2 cm margin
// around the text, black text where the document sets no colour, each page's number at its
// bottom right in the document's default font, the printer's page range (all pages when it names
// none, nothing when it starts past the last page). Copies and their collation are left to the
// printer, as print() leaves them.
//
// QTextDocument::print lays the document out, then copies it and lays the copy out again for the
// printer. Here document itself is set up as that copy is (its layout paints on printer, the
// root frame's margins, the page size) and laid out once, and for a page range only down to its
// last page: document must be new, filled but never laid out (no documentLayout() asked for
// yet), and is good for nothing but this afterwards. A printer that cannot be opened prints
// nothing and costs no layout; it is then in its error state (QPrinter::printerState()), as
// after print().
void printDocument(QTextDocument &document, QPagedPaintDevice &printer);

} // namespace frame
