#pragma once

#include <QStringList>

// Each command takes the arguments after its name and returns the exit code.
int RunInfo(const QStringList& arguments);
int RunConvert(const QStringList& arguments);
int RunDetect(const QStringList& arguments);
int RunTotal(const QStringList& arguments);
int RunSearch(const QStringList& arguments);
int RunSort(const QStringList& arguments);
int RunExport(const QStringList& arguments);
int RunScan(const QStringList& arguments);
int RunImport(const QStringList& arguments);
int RunExportPlaylist(const QStringList& arguments);
int RunClean(const QStringList& arguments);
