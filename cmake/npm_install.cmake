# cmake -DNPM=program -DSOURCE=folder -DDESTINATION=folder -P npm_install.cmake
#
# Installs exactly what the lock file in SOURCE names, unless a build of any preset has done so already, and gathers the
# packages' licences in licences.txt.
cmake_minimum_required(VERSION 3.25)

file(LOCK ${DESTINATION} DIRECTORY)
file(SHA256 ${SOURCE}/package-lock.json wanted)
set(stamp ${DESTINATION}/node_modules/.installed-${wanted})
if(EXISTS ${stamp})
    return()
endif()

file(COPY_FILE ${SOURCE}/package.json ${DESTINATION}/package.json)
file(COPY_FILE ${SOURCE}/package-lock.json ${DESTINATION}/package-lock.json)
execute_process(COMMAND ${NPM} ci --ignore-scripts --no-audit --no-fund --prefer-offline --loglevel=error
    WORKING_DIRECTORY ${DESTINATION} COMMAND_ERROR_IS_FATAL ANY)

set(modules ${DESTINATION}/node_modules)
file(GLOB manifests ${modules}/*/package.json ${modules}/@*/*/package.json)
list(FILTER manifests EXCLUDE REGEX "/@types/")
set(licences "")
foreach(manifest IN LISTS manifests)
    file(READ ${manifest} json)
    string(JSON name GET "${json}" name)
    string(JSON version GET "${json}" version)
    string(APPEND licences "==== ${name} ${version} ====\n\n")

    cmake_path(GET manifest PARENT_PATH folder)
    file(GLOB texts ${folder}/LICEN[CS]E* ${folder}/[Ll]icen[cs]e*)
    if(NOT texts)
        # Such a package states its terms in its introduction.
        file(GLOB texts ${folder}/README*)
    endif()
    foreach(text IN LISTS texts)
        file(READ ${text} terms)
        string(APPEND licences "${terms}\n\n")
    endforeach()
endforeach()
file(WRITE ${DESTINATION}/licences.txt "${licences}")
file(TOUCH ${stamp})
