# Sourced by the scripts that run the Windows program under a locale the system may lack, such
# as ko_KR.UTF-8: compiles it once into a folder of the build's, leaving the system's locales
# alone, and points the C library there.
#   use_built_locale LOCALES LOCALE
use_built_locale() {
    local locales=$1 locale=$2
    mkdir -p "$locales"
    (
        flock 9
        if [[ ! -d $locales/$locale ]]; then
            localedef --no-archive -i "${locale%%.*}" -f "${locale#*.}" "$locales/$locale"
        fi
    ) 9>"$locales.lock"
    export LOCPATH=$locales
}
