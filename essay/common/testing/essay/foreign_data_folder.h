// A current folder holding files named like the engine's data files that
// are none: a program that read its data from the current folder would
// fail there. The previous current folder comes back at the end.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class ForeignDataFolder {
public:
    ForeignDataFolder() : saved(QDir::currentPath()) {
        for (const char *name : {"pos.p1", "pos1.p1", "pos.m1", "grammar.g1", "grammar2.txt"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            if (file.open(QIODevice::WriteOnly)) file.write("not a data file\n");
        }
        entered = folder.isValid() && QDir::setCurrent(folder.path());
    }
    ~ForeignDataFolder() { QDir::setCurrent(saved); }
    ForeignDataFolder(const ForeignDataFolder &) = delete;
    ForeignDataFolder &operator=(const ForeignDataFolder &) = delete;

    bool entered = false;

private:
    QTemporaryDir folder;
    QString saved;
};
