# Writes OUTPUT: one table entry, {name, bytes}, for each of the FILES below ROOT.
set(entries "")
foreach(name IN LISTS FILES)
    file(READ ${ROOT}/${name} hex HEX)
    file(SIZE ${ROOT}/${name} size)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    string(APPEND entries "{\"${name}\", {\"${escaped}\", ${size}}},\n")
endforeach()
file(WRITE ${OUTPUT} "${entries}")
