/*
 * Supplies the English wording for the bug report window and hands it, with the object name, to
 * the BugReportWindow base class, which does the rest.
 */
#include "ui/windows/tbugreport_en.h"

namespace {

// Seven entries, filled in by position: a change of order or number must be made in the German
// table too. The long second and last entries are built from adjacent literals without commas
// between them. Line breaks in the HTML entry come from its tags, since its literals hold no
// newline, whereas the last entry spells out each \n, with blank lines left for the answers.
const BugReportTexts EnglishTexts = {
    "Report Bug or Improvement",
    "<h3>Report a Bug or an Improvement</h3>"
    "<p>Something does not work as it should, or something is missing? A report helps when it shows "
    "how to get there. This is how:</p>"
    "<ol>"
    "<li>Click <b>Copy Report</b>. The clipboard then holds a skeleton with the versions of Tunebarrow, "
    "Qt and GStreamer and your system.</li>"
    "<li>Paste the skeleton where you report faults in Tunebarrow: the issue tracker of the project or of "
    "your distribution, or a message to whoever set the program up for you.</li>"
    "<li>Describe what you did, what happened and what you expected.</li>"
    "<li>If a song does not play, add the lines of <i>Play &gt; Error Messages..</i>. If the program reads "
    "a file's details wrongly, <tt>tunebarrow-cli info --raw FILE</tt> shows what it reads.</li>"
    "<li>Where you can, attach a small file or playlist that shows the fault.</li>"
    "</ol>"
    "<p>For a wish, a short description of what you want to do, and where in the program, is enough.</p>",
    "Copy Report",
    "The skeleton is on the clipboard.",
    "Tunebarrow fault report",
    "Language",
    "What did you do?\n\n\n"
    "What happened?\n\n\n"
    "What did you expect?\n\n\n"
    "Steps that repeat the fault:\n1.\n2.\n3.\n\n"
    "Files involved (kind, size of the playlist):\n\n\n"
    "Lines of \"Error Messages\":\n",
};

}  // namespace

Tbugreport_en::Tbugreport_en(QWidget* parent) : BugReportWindow("bugreport_en", EnglishTexts, parent) {}
