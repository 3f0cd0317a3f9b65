# The programs look for "assets" beside themselves. It is made of links, so an edited asset needs no build.
set(assetFolder ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${assetFolder}/Fonts)
foreach(folder Audio Realms Scenes UI)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${assetFolder}/${folder} SYMBOLIC)
endforeach()

# Links a system font into the assets' "Fonts" folder as NAME, with the extension it has.
function(qavo_place_font name file folder)
    find_file(QAVO_FONT_${name} ${file} REQUIRED
              PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES ${folder} TTF)
    cmake_path(GET file EXTENSION LAST_ONLY extension)
    file(CREATE_LINK ${QAVO_FONT_${name}} ${assetFolder}/Fonts/${name}${extension} SYMBOLIC)
endfunction()

qavo_place_font(Regular LXGWWenKai-Regular.ttf truetype/lxgw-wenkai)
qavo_place_font(Bold LXGWWenKai-Bold.ttf truetype/lxgw-wenkai)
# What the game's font lacks is drawn from these, in the order that GameFont.cpp tries them.
qavo_place_font(Symbols Symbola_hint.ttf truetype/ancient-scripts)
qavo_place_font(RareHan HanaMinA.ttf truetype/hanazono)
qavo_place_font(RarerHan HanaMinB.ttf truetype/hanazono)
qavo_place_font(NewerSymbols unifont_upper.otf opentype/unifont)
