#pragma once

// The language of GStreamer's own texts (the reasons in the error log).
// GStreamer takes them from gettext when it makes an error, and gettext
// follows LANGUAGE then, so this sets LANGUAGE for the whole process:
// "de" for German, "en" (which has no catalogue: GStreamer's own English)
// otherwise.
void SetFrameworkLanguage(bool german);
