# The dashboard: the page in web/page, and the npm packages that it and its tests use.

find_program(NODE NAMES node nodejs NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(NPM npm NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(VERDALIS_NPM_DIR ${PROJECT_SOURCE_DIR}/build/npm CACHE PATH "Where npm packages are installed, for all presets")

# Gives the arguments of add_custom_command that install the locked packages of a folder of the project.
function(verdalis_npm_install result folder name)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/npm_install.cmake)
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    set(${result}
        DEPENDS ${script} ${source}/package-lock.json
        COMMAND ${CMAKE_COMMAND} -DNPM=${NPM} -DSOURCE=${source} -DDESTINATION=${VERDALIS_NPM_DIR}/${name} -P ${script}
        PARENT_SCOPE)
endfunction()

# Packages the page. The files that it loads from npm packages, and their licences, are the target dashboard_libraries,
# so that only the executable waits for the install.
function(verdalis_package_dashboard destination)
    verdalis_package_folder(web/page ${destination})
    foreach(weight Medium Bold)
        verdalis_package_file(${QUICKSAND_DIR}/Quicksand-${weight}.ttf ${destination}/fonts/Quicksand-${weight}.ttf)
    endforeach()

    set(installed ${VERDALIS_NPM_DIR}/page)
    set(outputs ${VERDALIS_CONTENT_DIR}/licences/dashboard.txt)
    set(commands COMMAND ${CMAKE_COMMAND} -E copy ${installed}/licences.txt ${outputs})
    foreach(file
            mermaid/dist/mermaid.min.js
            uplot/dist/uPlot.iife.min.js
            uplot/dist/uPlot.min.css
            font-awesome/css/font-awesome.min.css
            font-awesome/fonts/fontawesome-webfont.woff2)
        set(output ${VERDALIS_CONTENT_DIR}/${destination}/lib/${file})
        list(APPEND outputs ${output})
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${installed}/node_modules/${file} ${output})
    endforeach()

    verdalis_npm_install(install web page)
    add_custom_command(OUTPUT ${outputs} ${install} ${commands} COMMENT "Packaging the dashboard's libraries" VERBATIM)
    add_custom_target(dashboard_libraries DEPENDS ${outputs})
    verdalis_package_separately(${outputs})
endfunction()

# Makes a test of each web/tests/*.test.js, which drives Chromium against the executable.
function(verdalis_dashboard_tests)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/dashboard_tests.stamp)
    verdalis_npm_install(install web/tests tests)
    add_custom_command(OUTPUT ${stamp} ${install} COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        COMMENT "Installing the browser driver" VERBATIM)
    add_custom_target(dashboard_tests ALL DEPENDS ${stamp})
    add_dependencies(dashboard_tests verdalis)

    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/tests/*.test.js)
    foreach(file IN LISTS files)
        cmake_path(GET file STEM name)
        add_test(NAME Dashboard.${name} COMMAND ${NODE} ${file})
        set_tests_properties(Dashboard.${name} PROPERTIES PROCESSORS 2
            ENVIRONMENT "NODE_PATH=${VERDALIS_NPM_DIR}/tests/node_modules;VERDALIS=$<TARGET_FILE:verdalis>")
    endforeach()
endfunction()
