# The programs look for "assets" beside themselves. It is made of links, so an edited asset needs no build.
set(assetFolder ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${assetFolder}/Fonts)
foreach(folder Audio Realms Scenes UI)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${assetFolder}/${folder} SYMBOLIC)
endforeach()

foreach(weight Regular Bold)
    find_file(QAVO_FONT_${weight} LXGWWenKai-${weight}.ttf REQUIRED
              PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/lxgw-wenkai TTF)
    file(CREATE_LINK ${QAVO_FONT_${weight}} ${assetFolder}/Fonts/${weight}.ttf SYMBOLIC)
endforeach()
