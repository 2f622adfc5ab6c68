# Shell functions for running programs under Wine. Source this file.

# No download prompts for Mono and Gecko, and no entries in the user's desktop menus.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
export WINEDEBUG=${WINEDEBUG:--all}

# Prints the loader for a target's programs. Once wine32 is installed Debian's `wine` takes the 32-bit loader, which
# cannot start a prefix that the 64-bit one made while wine32 was missing; the 64-bit loader starts either kind.
wine_loader() {
    if [[ $1 == win64 && -x /usr/lib/wine/wine64 ]]; then
        echo /usr/lib/wine/wine64
    else
        echo wine
    fi
}

# Makes the prefix that WINEPREFIX names.
make_prefix() {
    mkdir -p "$WINEPREFIX"
    wine wineboot --init
    # Debian's Wine looks for its own fonts in the wrong folder, and would draw caption buttons as letters.
    ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f >/dev/null
    wineserver --wait
}

# Prints the folder of a prefix that is cheap to copy, and makes it on first use. Wine's own programs, which are
# nearly all of a prefix's size, are moved aside and linked to.
prefix_template() {
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/yk
    local recipe
    recipe=$(declare -f make_prefix make_prefix_template && dpkg-query -W -f '${Version}${db:Status-Status}' 'wine[36][24]')
    local template
    template=$cache/prefix-$(cksum <<<"$recipe" | cut -d' ' -f1)
    mkdir -p "$cache"
    (
        flock 9
        [[ -e $template/ready ]] || make_prefix_template "$template" 9>&- >&2
    ) 9>"$cache/lock"
    echo "$template/prefix"
}

make_prefix_template() {
    local template=$1
    local -x WINEPREFIX=$template/prefix DISPLAY= LC_ALL=C.UTF-8
    rm -rf "$template"
    mkdir -p "$template/programs"
    make_prefix
    wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
    # There is no window manager, and Wine would wait two seconds for one whenever a window closes.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    wineserver --wait
    # Wine links Documents, Desktop and the like to the real home folder, which no test may reach.
    find "$WINEPREFIX/drive_c/users" -type l -delete -exec mkdir {} \;
    mv "$WINEPREFIX/drive_c" "$template/programs"
    cp -rs "$template/programs/drive_c" "$WINEPREFIX"
    (cd "$template/programs" && find drive_c -name '*.ini' -exec cp --remove-destination {} "$WINEPREFIX/{}" \;)
    touch "$template/ready"
}
