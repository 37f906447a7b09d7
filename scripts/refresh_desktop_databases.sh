#!/usr/bin/env bash
# Tells the desktop about files installed into, or removed from, a share
# folder: updates its mime database, desktop entry cache and hicolor icon
# cache with whichever of the tools are installed.
share=${1:?usage: refresh_desktop_databases.sh SHARE-FOLDER}
if command -v update-mime-database >/dev/null && [[ -d $share/mime/packages ]]; then
  update-mime-database "$share/mime"
fi
if command -v update-desktop-database >/dev/null && [[ -d $share/applications ]]; then
  update-desktop-database -q "$share/applications"
fi
if command -v gtk-update-icon-cache >/dev/null && [[ -f $share/icons/hicolor/index.theme ]]; then
  gtk-update-icon-cache -q -t "$share/icons/hicolor"
fi
exit 0
