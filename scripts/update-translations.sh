#!/usr/bin/env bash
# Brings the German and Russian catalogues in app/translations/ up to date with the
# texts of the sources: the library's into libs_<lang>.ts, the program's into
# ArpelioLite_<lang>.ts. New texts arrive unfinished; texts gone from the sources are
# dropped. Translate the unfinished ones, then run tst_Translations.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LUPDATE="${LUPDATE:-lupdate}"
cd "$ROOT"

# Generators run at build time only; their texts are never shown.
mapfile -t LIBS_SOURCES < <(find libs/cpp \( -name '*.cpp' -o -name '*.h' \) -not -path '*/_generators/*' | sort)
mapfile -t APP_SOURCES < <(find app \( -name '*.cpp' -o -name '*.h' \) | sort)

for lang in de ru; do
    "$LUPDATE" -silent -no-obsolete -locations none "${LIBS_SOURCES[@]}" -ts "app/translations/libs_${lang}.ts"
    "$LUPDATE" -silent -no-obsolete -locations none "${APP_SOURCES[@]}" -ts "app/translations/ArpelioLite_${lang}.ts"
done
