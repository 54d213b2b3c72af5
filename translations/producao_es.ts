<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="53"/>
        <source>Número Inválido!
<byte value="xd"/>Campo %1 : %2</source>
        <translation>¡Número Inválido!
<byte value="xd"/>Campo %1 : %2</translation>
    </message>
</context>
<context>
    <name>korva::Module</name>
    <message>
        <location filename="../src/module/Module.cpp" line="86"/>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../src/module/Module.cpp" line="87"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la computadora local.</translation>
    </message>
</context>
<context>
    <name>korva::TCF_Login</name>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="50"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Introduzca el nombre y la contraseña del usuario</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="52"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="54"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>korva::TDatabaseLogin</name>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="39"/>
        <source>Usuário ou senha inválidos.</source>
        <translation>Usuario o contraseña inválidos.</translation>
    </message>
</context>
<context>
    <name>korva::TF_DetailGrid5</name>
    <message>
        <source>A gravação falhou e a transação não pôde ser desfeita: %1</source>
        <translation>La grabación falló y la transacción no pudo deshacerse: %1</translation>
    </message>
    <message>
        <source>Erro da gravação: %1</source>
        <translation>Error de la grabación: %1</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="59"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="76"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="59"/>
        <source>Gravar e inserir um registro</source>
        <translation>Guardar e insertar un registro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="60"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="77"/>
        <source>&amp;Grava</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="60"/>
        <source>Gravar e fechar a tela</source>
        <translation>Guardar y cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="61"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="78"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="61"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="82"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="83"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="84"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="294"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="350"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="295"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea guardar el registro?</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="350"/>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
</context>
<context>
    <name>korva::TF_EntryGrid5</name>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="57"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="69"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="57"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="58"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="70"/>
        <source>&amp;Altera</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="58"/>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="59"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="71"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="59"/>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="60"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="60"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="61"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="63"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="72"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="63"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="64"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="73"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="64"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="65"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="74"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="65"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="231"/>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>korva::TF_Erro</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="38"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="42"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="44"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>korva::TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="90"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="99"/>
        <source>E/OU</source>
        <translation>Y/O</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="100"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="101"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="102"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="103"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="104"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="251"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="298"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="326"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>korva::TF_Localiza5</name>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="21"/>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="29"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="30"/>
        <source>Localiza um registro (F9)</source>
        <translation>Localiza un registro (F9)</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="33"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="34"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="60"/>
        <source>Registro não encontrado.</source>
        <translation>Registro no encontrado.</translation>
    </message>
</context>
<context>
    <name>korva::TF_MensagemPadrao</name>
    <message>
        <location filename="../src/module/U_MensagemPadrao.cpp" line="19"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/module/U_MensagemPadrao.cpp" line="31"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location filename="../src/module/U_MensagemPadrao.cpp" line="33"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>korva::TF_Pesquisa5</name>
    <message>
        <location filename="../src/forms/base/C_Pesquisa5.cpp" line="18"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Pesquisa5.cpp" line="21"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>korva::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="55"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="68"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="69"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="70"/>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="99"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="70"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="82"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="84"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="86"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="104"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="109"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="117"/>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="128"/>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="130"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="132"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
</context>
<context>
    <name>korva::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="33"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="38"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="39"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
</context>
<context>
    <name>korva::TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="21"/>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="72"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="76"/>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="89"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
</context>
<context>
    <name>korva::TF_Single_Form5</name>
    <message>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="24"/>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="30"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="25"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>korva::TFilter5</name>
    <message>
        <location filename="../src/forms/base/C_Filter5.cpp" line="20"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Filter5.cpp" line="21"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
</TS>
